// The save files the benchmarks and the timing script run on, written piece by piece to disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// A file of one of the three shapes: a realistic save, a few big opaque sections, or a great
// many tiny sections. Each loads as a valid save with a 43-driver grid.
struct BenchFile {
    std::string name; // "realistic", "opaque-256MiB", "sections-1M", ...
    std::filesystem::path path;
    std::uint64_t size = 0;
};

// About 2 MiB: opaque SVGM and WKNF, a 43-driver list, five sessions of 43 rows, a few LPTBs.
BenchFile WriteRealisticSave(const std::filesystem::path& folder);

// About `bytes` long, nearly all of it in four opaque payloads (SVGM, WKNF, two LPRO).
BenchFile WriteOpaqueSave(const std::filesystem::path& folder, std::uint64_t bytes);

// `sections` top-level sections: a driver list and a qualifying session, then a rotation of a
// small SVGM, an LPTB of length 0 and a RES without rows.
BenchFile WriteManySectionsSave(const std::filesystem::path& folder, std::uint64_t sections);

// Only the driver list and the qualifying session: what every run pays whatever the file's size.
BenchFile WriteGridOnlySave(const std::filesystem::path& folder);

// Every file the benchmarks use: grid-only, realistic, opaque at 1, 16 and 256 MiB, sections at 10k,
// 100k and 1M. `large` false leaves out the two biggest, for a quick run.
std::vector<BenchFile> WriteAllBenchFiles(const std::filesystem::path& folder, bool large = true);

} // namespace bench
