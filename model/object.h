// Base of every class that loads and stores itself through an archive.
#pragma once

class CArchive;

// A section of the save file, or a record nested in one, that reads or writes itself
// according to the archive's mode.
class CObject {
public:
    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
    virtual ~CObject() = default;

    // Loading: the caller has already consumed the four tag bytes. Storing: writes the whole
    // object, tag first. Errors of the input or the output leave as exceptions (see archive.h).
    virtual void Serialize(CArchive& ar) = 0;
};
