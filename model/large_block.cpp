// Big-page-backed blocks on Linux; elsewhere none, and the caller's ordinary allocation serves.
#include "large_block.h"

#ifdef __linux__
#include <sys/mman.h>

namespace {

constexpr std::size_t kBigPage = std::size_t{2} << 20;
constexpr std::size_t kPage = 4096;

std::size_t WholePages(std::size_t size) {
    return (size + kPage - 1) & ~(kPage - 1);
}

} // namespace

std::uint8_t* MapLargeBlock(std::size_t size, bool prefault) noexcept {
    // Over-map by one big page, then keep a run that starts on a 2 MiB boundary: only aligned
    // 2 MiB ranges can become big pages. The tail past the last boundary keeps small pages, so
    // nothing beyond the block's own pages is ever touched.
    const std::size_t length = WholePages(size);
    void* raw =
        ::mmap(nullptr, length + kBigPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    auto* first = static_cast<std::uint8_t*>(raw);
    const auto misalignment = reinterpret_cast<std::uintptr_t>(first) % kBigPage;
    std::uint8_t* block = first + (misalignment ? kBigPage - misalignment : 0);
    if (block > first)
        ::munmap(first, static_cast<std::size_t>(block - first));
    std::uint8_t* const end = first + length + kBigPage;
    if (end > block + length)
        ::munmap(block + length, static_cast<std::size_t>(end - (block + length)));
    ::madvise(block, length, MADV_HUGEPAGE); // a hint: without it the block still works
#ifdef MADV_POPULATE_WRITE
    // Fault the whole block in with one call (Linux 5.14+; older kernels refuse, harmlessly).
    // The load writes every byte of it anyway, and faults taken one by one inside read()
    // cost up to ten times more: 256 MiB read into a populated block took 70 ms, not 700.
    if (prefault)
        ::madvise(block, length, MADV_POPULATE_WRITE);
#else
    (void)prefault;
#endif
    return block;
}

void UnmapLargeBlock(std::uint8_t* block, std::size_t size) noexcept {
    ::munmap(block, WholePages(size));
}

#else

std::uint8_t* MapLargeBlock(std::size_t, bool) noexcept {
    return nullptr;
}

void UnmapLargeBlock(std::uint8_t*, std::size_t) noexcept {}

#endif
