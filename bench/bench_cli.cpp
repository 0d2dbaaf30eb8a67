// The batch path of zorvandel-cli numbers, per person: the row read from CSV, the person typed, the
// line written. Typing field by field through the record is the reference for typing at once.
#include "cli/checked_output.h"
#include "cli/csv_reader.h"
#include "cli/numbers_line.h"
#include "cli/person_input.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const zv::cli::PersonFields Person{"Kateřina", "Anna", "Svobodová", "17", "8", "1945"};

void typeFieldByField(benchmark::State &state)
{
    for (auto _ : state) {
        const zv::cli::TypingResult typed = zv::cli::typePerson(Person);
        benchmark::DoNotOptimize(typed.person.labels.text.data());
    }
}
BENCHMARK(typeFieldByField);

void typeAtOnce(benchmark::State &state)
{
    zv::cli::TypedPerson person;
    std::string refusal;
    for (auto _ : state) {
        zv::cli::typeAtOnce(Person, person, refusal);
        benchmark::DoNotOptimize(person.labels.text.data());
    }
}
BENCHMARK(typeAtOnce);

void writeLine(benchmark::State &state)
{
    zv::cli::TypedPerson person;
    std::string refusal;
    zv::cli::typeAtOnce(Person, person, refusal);
    zv::cli::NumbersLineWriter writer;
    std::string buffer(writer.roomFor(person), '\0');
    for (auto _ : state) {
        char *end = writer.writeLine(buffer.data(), person);
        benchmark::DoNotOptimize(end);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(writeLine);

// The line of a person whose names the cache keeps, as the batch writes most of them.
void writeQuickly(benchmark::State &state)
{
    zv::cli::NumbersLineWriter writer;
    zv::cli::OutputBytes out;
    for (auto _ : state) {
        out.clear();
        benchmark::DoNotOptimize(writer.writeQuickly(out, Person));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(writeQuickly);

// A thousand rows fed at once and read; per row.
void readRows(benchmark::State &state)
{
    std::string csv;
    for (int i = 0; i < 1000; ++i)
        csv += "Kateřina,Anna,Svobodová,17,8,1945\n";
    zv::cli::CsvLimits limits;
    limits.maxFields = 6;
    zv::cli::CsvRow row;
    for (auto _ : state) {
        zv::cli::CsvReader reader(limits);
        reader.feed(csv);
        reader.finish();
        while (reader.next(row))
            benchmark::DoNotOptimize(row.fields.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(readRows);

} // namespace

BENCHMARK_MAIN();
