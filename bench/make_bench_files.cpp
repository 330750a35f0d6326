// Writes the benchmark files into a folder and lists them: one "name path bytes" line each.
#include "bench_files.h"

#include <cstdio>
#include <cstring>
#include <exception>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "--quick") != 0)) {
        std::fprintf(stderr,
                     "usage: %s FOLDER [--quick]\n  --quick leaves out the 256 MiB and 1M-section files\n",
                     argv[0]);
        return 2;
    }
    try {
        for (const auto& file : bench::WriteAllBenchFiles(argv[1], argc == 2))
            std::printf("%s %s %llu\n", file.name.c_str(), file.path.string().c_str(),
                        static_cast<unsigned long long>(file.size));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_bench_files: %s\n", e.what());
        return 1;
    }
    return 0;
}
