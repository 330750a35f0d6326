// Memory for the many small sections of one document, handed back all at once with it.
#pragma once

#include <cstddef>
#include <memory_resource>
#include <vector>

// Where the section lists of a document take their memory. A file of a million small sections
// would otherwise cost a million allocations, a page fault per 4 KiB as the heap grows, and a
// million frees at the end. Here they are carved out of a few growing blocks; the big ones are
// mapped so that they fill with 2 MiB pages (see large_block.h). Nothing is returned before
// the arena goes, with its document.
class SectionArena : public std::pmr::memory_resource {
public:
    SectionArena() = default;
    SectionArena(const SectionArena&) = delete;
    SectionArena& operator=(const SectionArena&) = delete;
    ~SectionArena() override;

    std::pmr::memory_resource* Get() { return &m_carver; }

private:
    // The blocks themselves, asked for by the carver.
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    std::vector<void*> m_mapped; // the blocks that are mappings, not heap memory
    std::pmr::monotonic_buffer_resource m_carver{this};
};
