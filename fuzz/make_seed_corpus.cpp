// Writes the fuzzer's seed corpus: one file per sample save, named after what it shows.
#include "sample_saves.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
    // The only argument is the corpus folder; any other count prints usage and exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        // Missing parent folders are created too, and an existing folder is kept; a failure
        // throws, and the handler below turns it into exit code 1.
        std::filesystem::create_directories(folder);
        int count = 0;
        for (const fixtures::NamedSave& sample : fixtures::SampleSaves()) {
            // Each sample becomes its name plus ".svg".
            fixtures::WriteFile(folder / (sample.name + ".svg"), sample.bytes);
            ++count;
        }
        std::printf("%d seed files in %s\n", count, folder.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_seed_corpus: %s\n", e.what());
        return 1;
    }
}
