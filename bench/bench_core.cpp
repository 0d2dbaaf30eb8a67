// The work done for one person: the three numbers as the main window computes them while the fields
// are typed, and the diagram statistics of the full name.
#include "core/cp1250.h"
#include "core/person_record.h"
#include "core/reduction.h"
#include "diagram/model/diagram_stats.h"

#include <benchmark/benchmark.h>

namespace {

const std::string Surname = zv::cp1250::fromUtf8("Novák");

// Jan Novák, 5.12.1970, typed field by field as the main window sees it.
void typePerson(zv::PersonRecord &r)
{
    zv::nameChanged(r, zv::NameField::First, "Jan");
    zv::nameChanged(r, zv::NameField::Surname, Surname);
    zv::dayChanged(r, "5");
    zv::monthChanged(r, "12");
    zv::yearChanged(r, "1970");
}

int diagramFigures(const zv::DiagramStats &stats)
{
    int figures = 0;
    for (int n = 1; n <= 9; ++n)
        figures += zv::pieAngle(stats, n) + static_cast<int>(zv::relativeFrequency(stats, n) * 100);
    return figures;
}

void threeNumbers(benchmark::State &state)
{
    for (auto _ : state) {
        zv::PersonRecord r;
        typePerson(r);
        benchmark::DoNotOptimize(r.destinyNumberText.data());
    }
}
BENCHMARK(threeNumbers);

void diagramStatistics(benchmark::State &state)
{
    const std::string name = zv::fullName("Jan", "", Surname);
    for (auto _ : state) {
        const zv::DiagramStats stats = zv::countDiagramLetters(name);
        benchmark::DoNotOptimize(diagramFigures(stats));
    }
}
BENCHMARK(diagramStatistics);

// One person as a whole: typed into a record, then the diagram statistics (target: below 300 ns).
void onePerson(benchmark::State &state)
{
    for (auto _ : state) {
        zv::PersonRecord r;
        typePerson(r);
        const zv::DiagramStats stats = zv::countDiagramLetters(r.fullName());
        benchmark::DoNotOptimize(diagramFigures(stats));
    }
}
BENCHMARK(onePerson);

// The reference: the bare arithmetic of the numbers, without the record and its texts.
void bareArithmetic(benchmark::State &state)
{
    for (auto _ : state) {
        const int n = zv::nameNumber(zv::nameSum("Jan"), 0, zv::nameSum(Surname));
        const int d = zv::destinyNumber("5", "12", "1970");
        benchmark::DoNotOptimize(n + d + zv::psycheNumber(5));
    }
}
BENCHMARK(bareArithmetic);

} // namespace

BENCHMARK_MAIN();
