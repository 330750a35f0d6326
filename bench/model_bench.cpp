// Google Benchmark of the document's main work on every benchmark file: load (from the file and
// from memory), grid derivation, list text, and save (to memory, to a plain file, safe save).
#include "bench_files.h"

#include "file_stream.h"
#include "memory_stream.h"
#include "qualifying_list.h"
#include "save_builder.h"
#include "save_game.h"

#ifdef KELVANE_BENCH_LIST_TEXT
#include "driver_list_text.h"
#endif

#include <benchmark/benchmark.h>

#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

class SilentSink : public IMessageSink {
public:
    void ShowMessage(std::string_view text) override { throw std::runtime_error(std::string(text)); }
};

// Appends into storage that is reserved once and reused, so a save to memory measures the
// writing, not the growth of a vector.
class ReusedMemorySink : public ByteSink {
public:
    void WriteAll(const std::uint8_t* src, std::size_t n) override {
        m_bytes.insert(m_bytes.end(), src, src + n);
    }
    void Reuse(std::size_t capacity) {
        m_bytes.clear();
        m_bytes.reserve(capacity);
    }
    std::size_t Size() const { return m_bytes.size(); }

private:
    std::vector<std::uint8_t> m_bytes;
};

std::unique_ptr<CSaveGame> LoadOrThrow(const bench::BenchFile& file, SilentSink& messages) {
    auto doc = std::make_unique<CSaveGame>(messages);
    if (!doc->Load(file.path))
        throw std::runtime_error("cannot load " + file.path.string() + ": " + doc->GetLoadFailure().reason);
    return doc;
}

void Load(benchmark::State& state, const bench::BenchFile& file) {
    SilentSink messages;
    for (auto _ : state) {
        CSaveGame doc(messages);
        if (!doc.Load(file.path))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(doc.GetGridSize());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size));
}

void LoadFromMemory(benchmark::State& state, const bench::BenchFile& file) {
    SilentSink messages;
    const fixtures::Bytes bytes = fixtures::ReadFile(file.path);
    for (auto _ : state) {
        CSaveGame doc(messages);
        MemorySource source(bytes);
        if (!doc.Load(source))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(doc.GetGridSize());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size));
}

// DeriveGrid is private to the document (it runs inside Load), so this repeats its steps through
// the public pieces it is built from: order every qualifying session, then look up the grid's
// drivers.
void GridDerivation(benchmark::State& state, const bench::BenchFile& file) {
    SilentSink messages;
    const auto doc = LoadOrThrow(file, messages);
    for (auto _ : state) {
        std::size_t rows = 0;
        for (const auto& session : doc->GetRESList())
            if (session.IsQualifying()) // ordering only reads the rows; the pointers it returns are unused
                rows += BuildQualifyingList(const_cast<CRESSection&>(session)).size();
        for (std::int32_t id : doc->GetGridOrder())
            benchmark::DoNotOptimize(doc->GetDriver(id));
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * doc->GetRESList().size()));
}

#ifdef KELVANE_BENCH_LIST_TEXT
void ListText(benchmark::State& state, const bench::BenchFile& file) {
    SilentSink messages;
    const auto doc = LoadOrThrow(file, messages);
    for (auto _ : state)
        benchmark::DoNotOptimize(DriverListLines(*doc));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * (doc->GetGridSize() + 1)));
}
#endif

void SaveToMemory(benchmark::State& state, const bench::BenchFile& file) {
    SilentSink messages;
    const auto doc = LoadOrThrow(file, messages);
    ReusedMemorySink sink;
    sink.Reuse(static_cast<std::size_t>(file.size));
    doc->Store(sink); // touches the storage once, so no iteration pays its first faults
    for (auto _ : state) {
        sink.Reuse(static_cast<std::size_t>(file.size));
        doc->Store(sink);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sink.Size()));
}

// The sections through the archive into a plain file: no temporary, no flush to disk.
void StoreToFile(benchmark::State& state, const bench::BenchFile& file, const fs::path& out) {
    SilentSink messages;
    const auto doc = LoadOrThrow(file, messages);
    for (auto _ : state) {
        FileHandle handle(OpenFile(out, "wb"));
        if (!handle)
            state.SkipWithError("cannot create the output");
        FileSink sink(handle.Get());
        doc->Store(sink);
        handle.Close(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(out)));
}

// The document's own Save As: temporary file, flush to disk, rename over the target.
void SafeSave(benchmark::State& state, const bench::BenchFile& file, const fs::path& out) {
    SilentSink messages;
    const auto doc = LoadOrThrow(file, messages);
    for (auto _ : state)
        if (!doc->Save(out))
            state.SkipWithError(doc->GetSaveError().c_str());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(out)));
}

// What `kelvane-grid edit FILE --output OUT` does to the document: load, derive, save, destroy.
void Edit(benchmark::State& state, const bench::BenchFile& file, const fs::path& out) {
    SilentSink messages;
    for (auto _ : state) {
        CSaveGame doc(messages);
        if (!doc.Load(file.path) || !doc.Save(out))
            state.SkipWithError("edit failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size));
}

// A process that edits one file meets only fresh memory. By default glibc keeps freed blocks of
// up to 32 MiB for reuse, which would let every iteration after the first skip the page faults;
// fixed thresholds hand freed memory back, so each iteration pays them as a real run does.
void FreshMemoryEveryIteration() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}

void RegisterAll(const std::vector<bench::BenchFile>& files, const fs::path& folder) {
    const fs::path out = folder / "out.svg";
    for (const auto& file : files) {
        const std::string n = "/" + file.name;
        benchmark::RegisterBenchmark(("Load" + n).c_str(), Load, file)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LoadFromMemory" + n).c_str(), LoadFromMemory, file)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("GridDerivation" + n).c_str(), GridDerivation, file)
            ->Unit(benchmark::kMicrosecond);
#ifdef KELVANE_BENCH_LIST_TEXT
        benchmark::RegisterBenchmark(("ListText" + n).c_str(), ListText, file)->Unit(benchmark::kMicrosecond);
#endif
        benchmark::RegisterBenchmark(("SaveToMemory" + n).c_str(), SaveToMemory, file)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("StoreToFile" + n).c_str(), StoreToFile, file, out)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SafeSave" + n).c_str(), SafeSave, file, out)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("Edit" + n).c_str(), Edit, file, out)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

} // namespace

// KELVANE_BENCH_QUICK=1 leaves out the 256 MiB and 1M-section files.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const char* quick = std::getenv("KELVANE_BENCH_QUICK");
    const fs::path folder =
        fs::temp_directory_path() / ("kelvane-bench-" + std::to_string(std::random_device{}()));
    int status = 0;
    FreshMemoryEveryIteration();
    try {
        RegisterAll(bench::WriteAllBenchFiles(folder, !(quick && *quick == '1')), folder);
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "model_bench: %s\n", e.what());
        status = 1;
    }
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(folder, ec);
    return status;
}
