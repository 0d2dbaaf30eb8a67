// The name finder: its steps over 100,000 names of a user's list (as zorvandel-cli find --names runs
// them), and the window's update over the calendar at a key stroke (the list made again and shown).
#include "core/cp1250.h"
#include "core/name_finder.h"
#include "finder/name_finder_window.h"
#include "finder/name_list.h"
#include "finder/name_rows.h"
#include "platform/czech_order.h"
#include "platform/qt_text.h"
#include "res/finder_templates.h"

#include <QApplication>
#include <QLineEdit>
#include <QRandomGenerator>

#include <thread>

#include <benchmark/benchmark.h>

namespace {

QByteArray generatedNames(int count)
{
    static const QString letters = QString::fromUtf8("abcdefghijklmnopqrstuvwxyzáčďéěíňóřšťúůýž");
    QRandomGenerator random(22);
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        QString name;
        const int length = random.bounded(3, 11);
        for (int j = 0; j < length; ++j)
            name += letters[random.bounded(static_cast<int>(letters.size()))];
        name[0] = name[0].toUpper();
        text += name.toUtf8() + '\n';
    }
    return text;
}

const QByteArray &names100k()
{
    static const QByteArray text = generatedNames(100000);
    return text;
}

zv::FinderQuery novak()
{
    zv::FinderQuery query;
    query.surname = zv::cp1250::fromUtf8("Novák");
    return query;
}

void readList100k(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(zv::readNameList(names100k()).names.size());
}
BENCHMARK(readList100k)->Unit(benchmark::kMillisecond);

void evaluate100k(benchmark::State &state)
{
    const zv::NameList list = zv::readNameList(names100k());
    for (auto _ : state) {
        zv::NameFinder finder(novak());
        zv::FinderRow row;
        int kept = 0;
        for (const zv::NameCandidate &c : list.names)
            kept += finder.evaluate(c, row) ? 1 : 0;
        benchmark::DoNotOptimize(kept);
    }
}
BENCHMARK(evaluate100k)->Unit(benchmark::kMillisecond);

void sortAndFind100k(benchmark::State &state)
{
    const zv::NameList list = zv::readNameList(names100k());
    for (auto _ : state)
        benchmark::DoNotOptimize(zv::findRows(list.names, novak()).rows.size());
}
BENCHMARK(sortAndFind100k)->Unit(benchmark::kMillisecond);

// The calendar searched as at a key stroke, with its order computed once (target: within a frame,
// 16 ms, with the list shown below).
void calendarRows(benchmark::State &state)
{
    const auto &candidates = zv::calendarCandidates();
    const std::vector<std::size_t> order = zv::alphabeticalOrder(candidates);
    for (auto _ : state)
        benchmark::DoNotOptimize(zv::findRows(candidates, order, novak()).rows.size());
}
BENCHMARK(calendarRows)->Unit(benchmark::kMicrosecond);

// One key stroke in the window's surname field: the list of the calendar's 371 names filled again.
void windowKeyStroke(benchmark::State &state)
{
    zv::PersonRecord person;
    zv::NameFinderWindow window(person, {});
    window.create();
    auto *surname = window.control<QLineEdit>(zv::finder_ids::Surname);
    bool flip = false;
    for (auto _ : state) {
        surname->setText(flip ? "Novak" : "Novakova");
        flip = !flip;
        benchmark::DoNotOptimize(window.refreshCount());
    }
}
BENCHMARK(windowKeyStroke)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
namespace {
void czechOrder100k(benchmark::State &state)
{
    const zv::NameList list = zv::readNameList(names100k());
    for (auto _ : state)
        benchmark::DoNotOptimize(zv::alphabeticalOrder(list.names).size());
}
BENCHMARK(czechOrder100k)->Unit(benchmark::kMillisecond);

// The steps of zorvandel-cli find --names: the list read into one buffer, each name judged, and the
// whole search on one thread and on every core.
void readPackedList100k(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(zv::readPackedNameList(names100k()).size());
}
BENCHMARK(readPackedList100k)->Unit(benchmark::kMillisecond);

void evaluatePacked100k(benchmark::State &state)
{
    const zv::PackedNameList list = zv::readPackedNameList(names100k());
    for (auto _ : state) {
        zv::NameFinder finder(novak());
        zv::FinderMatch match;
        int kept = 0;
        for (std::size_t i = 0; i < list.size(); ++i)
            kept += finder.evaluate(list.name(i), zv::NameGender::Unknown, match) ? 1 : 0;
        benchmark::DoNotOptimize(kept);
    }
}
BENCHMARK(evaluatePacked100k)->Unit(benchmark::kMillisecond);

// The whole search of zorvandel-cli find --names: read, judged and sorted.
void searchList100k(benchmark::State &state)
{
    const int threads = state.range(0) ? static_cast<int>(std::thread::hardware_concurrency()) : 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(zv::searchList(names100k(), novak(), threads).rows.size());
}
BENCHMARK(searchList100k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
