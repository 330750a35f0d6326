// Writes the benchmark files from the fixture builder's pieces, streaming the big payloads.
#include "bench_files.h"

#include "save_builder.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <stdexcept>

namespace bench {

namespace {

using fixtures::Bytes;

constexpr int kDrivers = 43;

// Appends to one file; every piece goes straight out, so no file is ever held in memory whole.
class FileWriter {
public:
    explicit FileWriter(const std::filesystem::path& path) : m_out(path, std::ios::binary | std::ios::trunc) {
        if (!m_out)
            throw std::runtime_error("cannot create " + path.string());
    }
    void Put(const Bytes& bytes) { Put(bytes.data(), bytes.size()); }
    void Put(const std::uint8_t* data, std::size_t n) {
        m_out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(n));
        m_written += n;
    }
    // `n` bytes of a varied pattern, so no layer can take a shortcut over zeros.
    void PutPattern(std::uint64_t n, std::uint32_t seed) {
        Bytes chunk(std::min<std::uint64_t>(n, 1 << 20));
        std::uint32_t x = seed | 1u;
        for (auto& b : chunk) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            b = static_cast<std::uint8_t>(x);
        }
        for (std::uint64_t left = n; left > 0;) {
            const auto take = static_cast<std::size_t>(std::min<std::uint64_t>(left, chunk.size()));
            Put(chunk.data(), take);
            left -= take;
        }
    }
    std::uint64_t Finish() {
        m_out.close();
        if (!m_out)
            throw std::runtime_error("cannot write a benchmark file");
        return m_written;
    }

private:
    std::ofstream m_out;
    std::uint64_t m_written = 0;
};

std::vector<int> ShuffledIds(unsigned salt) {
    std::vector<int> ids(kDrivers);
    std::iota(ids.begin(), ids.end(), 0);
    for (std::size_t i = ids.size() - 1; i > 0; --i)
        std::swap(ids[i], ids[(i * 7919u + salt) % (i + 1)]);
    return ids;
}

// The part of every benchmark file that makes it load: drivers and one qualifying session.
void PutGridSections(FileWriter& out) {
    auto drivers = fixtures::Drivers(kDrivers);
    for (auto& d : drivers)
        d.fill = 0; // the bytes a save zeroes are zero already, so a save gives the same file
    out.Put(fixtures::Drls(drivers));
    out.Put(fixtures::Res(1, fixtures::QualifyingRows(ShuffledIds(1))));
}

void PutOpaque(FileWriter& out, const char* diskTag, std::int32_t length, std::uint64_t payload,
               std::uint32_t seed) {
    out.Put(fixtures::Header(diskTag, length));
    out.PutPattern(payload, seed);
}

void PutLptb(FileWriter& out, std::uint64_t lproPayload, std::uint32_t seed) {
    const auto payload = static_cast<std::int32_t>(lproPayload);
    out.Put(fixtures::Header("BTPL", payload + 12));
    PutOpaque(out, "ORPL", payload, lproPayload, seed);
}

} // namespace

BenchFile WriteRealisticSave(const std::filesystem::path& folder) {
    BenchFile file{"realistic", folder / "realistic.svg", 0};
    FileWriter out(file.path);
    PutOpaque(out, "MGVS", 1500 * 1024, 1500 * 1024, 11);
    PutOpaque(out, "FNKW", 400 * 1024 + 3, 400 * 1024 + 4, 12); // the length rounds up
    PutGridSections(out);
    // The second qualifying session (kind 8) has the first one's order, so the write-back of the
    // grid leaves it as it is; the others are never written back.
    for (std::int32_t kind : {2, 8, 3, 4})
        out.Put(fixtures::Res(
            kind, fixtures::QualifyingRows(ShuffledIds(kind == 8 ? 1u : static_cast<unsigned>(kind)))));
    for (std::uint32_t i = 0; i < 8; ++i)
        PutLptb(out, 16 * 1024 + i, 20 + i);
    file.size = out.Finish();
    return file;
}

BenchFile WriteOpaqueSave(const std::filesystem::path& folder, std::uint64_t bytes) {
    const std::uint64_t mib = bytes >> 20;
    BenchFile file{"opaque-" + std::to_string(mib) + "MiB",
                   folder / ("opaque-" + std::to_string(mib) + "MiB.svg"), 0};
    FileWriter out(file.path);
    // In the order a save writes, so the saved file equals this one byte for byte.
    const std::uint64_t quarter = (bytes / 4) & ~std::uint64_t{3};
    const auto length = static_cast<std::int32_t>(quarter - 24); // leaves room for the headers
    PutOpaque(out, "MGVS", length, quarter - 24, 31);
    PutOpaque(out, "FNKW", length - 1, quarter - 24, 32);
    PutGridSections(out);
    PutLptb(out, quarter - 24, 33);
    PutLptb(out, quarter - 24, 34);
    file.size = out.Finish();
    return file;
}

BenchFile WriteManySectionsSave(const std::filesystem::path& folder, std::uint64_t sections) {
    const std::string count = sections % 1000000 == 0 ? std::to_string(sections / 1000000) + "M"
                                                      : std::to_string(sections / 1000) + "k";
    BenchFile file{"sections-" + count, folder / ("sections-" + count + ".svg"), 0};
    FileWriter out(file.path);
    PutGridSections(out);
    const Bytes svgm = fixtures::Svgm(fixtures::Text("small svgm data"));
    const Bytes lptb = fixtures::EmptyLptb(0);
    const Bytes res = fixtures::Res(2, {});
    for (std::uint64_t i = 2; i < sections; ++i) {
        const std::uint64_t kind = i % 3;
        out.Put(kind == 0 ? svgm : kind == 1 ? lptb : res);
    }
    file.size = out.Finish();
    return file;
}

BenchFile WriteGridOnlySave(const std::filesystem::path& folder) {
    BenchFile file{"grid-only", folder / "grid-only.svg", 0};
    FileWriter out(file.path);
    PutGridSections(out);
    file.size = out.Finish();
    return file;
}

std::vector<BenchFile> WriteAllBenchFiles(const std::filesystem::path& folder, bool large) {
    std::filesystem::create_directories(folder);
    std::vector<BenchFile> files{WriteGridOnlySave(folder), WriteRealisticSave(folder)};
    for (std::uint64_t mib : {1, 16, 256})
        if (large || mib < 256)
            files.push_back(WriteOpaqueSave(folder, mib << 20));
    for (std::uint64_t n : {10000, 100000, 1000000})
        if (large || n < 1000000)
            files.push_back(WriteManySectionsSave(folder, n));
    return files;
}

} // namespace bench
