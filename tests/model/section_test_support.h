// Loads one section from bytes that begin with its tag, and stores it back.
#pragma once

#include "archive.h"
#include "memory_stream.h"
#include "save_builder.h"

#include <memory>

template <class Section> struct Loaded {
    std::unique_ptr<Section> section;
    std::uint64_t consumed = 0;
};

// The caller's part of a load: consume the 4 tag bytes, then let the section read the rest.
template <class Section>
Loaded<Section> LoadSection(const fixtures::Bytes& bytes, std::size_t chunk = SIZE_MAX) {
    MemorySource source(bytes, chunk);
    CArchive ar(source);
    ar.ReadUInt32();
    auto section = std::make_unique<Section>();
    section->Serialize(ar);
    return {std::move(section), ar.GetPosition()};
}

template <class Section> fixtures::Bytes StoreSection(Section& section) {
    MemorySink sink;
    CArchive ar(sink);
    section.Serialize(ar);
    ar.Close();
    return sink.Bytes();
}
