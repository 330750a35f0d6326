// Writes a small save file to try kelvane-grid and the editor on: 22 invented drivers, a
// practice, two qualifying sessions (kinds 1 and 8) and a race.
#include "save_builder.h"

#include <array>
#include <cstdio>
#include <exception>

namespace {

using namespace fixtures;

struct Entrant {
    const char* first;
    const char* last;
    std::int32_t number;
};

constexpr std::array<Entrant, 22> kEntrants{{
    {"Tomas", "Brandvold", 3},  {"Ilse", "Marquardt", 5},   {"Dario", "Castellane", 7},
    {"Noor", "Halvorsen", 8},   {"Felipe", "Arrunda", 11},  {"Keiko", "Tanabe", 14},
    {"Ruben", "Oyelaran", 16},  {"Maelle", "Fontaine", 18}, {"Jasper", "Vennick", 20},
    {"Anika", "Strole", 22},    {"Luca", "Benedetti", 23},  {"Oskar", "Lindqvist", 27},
    {"Priya", "Ramaswamy", 31}, {"Hugo", "Delacroix", 33},  {"Yuki", "Moriyama", 44},
    {"Emil", "Sandoval", 47},   {"Sofia", "Varga", 55},     {"Callum", "Reid", 63},
    {"Greta", "Holmberg", 71},  {"Mateo", "Quintana", 77},  {"Leni", "Achterberg", 81},
    {"Bram", "Kuipers", 88},
}};

std::vector<Driver> DriverList() {
    std::vector<Driver> drivers;
    for (std::size_t i = 0; i < kEntrants.size(); ++i)
        drivers.push_back(
            {kEntrants[i].first, kEntrants[i].last, kEntrants[i].number, static_cast<std::int32_t>(i)});
    return drivers;
}

// One row per driver in id order, as the game writes them; lap times spread by a fixed pattern
// so each session has its own order. `a` holds laps run, `b` the lap of the best time.
std::vector<Row> Session(float base, int stride, std::uint16_t laps) {
    std::vector<Row> rows;
    const int n = static_cast<int>(kEntrants.size());
    for (int id = 0; id < n; ++id) {
        const int rank = (id * stride + 5) % n;
        const float time = base + 0.137f * static_cast<float>(rank) + 0.004f * static_cast<float>(id % 7);
        rows.push_back({time, static_cast<std::int8_t>(id), laps, static_cast<std::uint16_t>(1 + rank % laps),
                        static_cast<std::uint8_t>(id + 1)});
    }
    return rows;
}

Bytes ExampleSave() {
    return Cat({Svgm(Text("Kelvane example season, round 4")),
                Wknf(10, Cat({Text("weekend-04"), Repeat(0, 2)})), Drls(DriverList()),
                Res(0, Session(79.4f, 7, 18)), Res(1, Session(78.2f, 5, 12)), Res(8, Session(78.05f, 9, 10)),
                Res(2, Session(4712.0f, 3, 52)), Lptb(Text("lap table"))});
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_example OUTPUT.svg\n");
        return 2;
    }
    try {
        WriteFile(argv[1], ExampleSave());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
