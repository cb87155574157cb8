// Reads a planted working-directory .env of many names the game refuses, the way the
// game does at its start, and prints how long each read takes. A folder the player
// downloaded can hold such a file; its names are kept once each without a search
// through the list so far, so the read grows with the file and not with its square.
//
//   ./env_file_bench [names = 1000000] [rounds = 3]

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "core/config/config_loader.hpp"

namespace {

int argument(int argc, char** argv, int index, int fallback) {
  return argc > index ? std::max(1, std::atoi(argv[index])) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const int names = argument(argc, argv, 1, 1'000'000);
  const int rounds = argument(argc, argv, 2, 3);

  std::string pattern = (std::filesystem::temp_directory_path() / "wayfarrow-env-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::cerr << "mkdtemp failed\n";
    return 1;
  }
  const std::filesystem::path dir = pattern;
  {
    std::ofstream out(dir / ".env", std::ios::binary);
    for (int i = 0; i < names; ++i) out << "PLANTED_" << i << "=x\n";
  }
  std::cout << "a working-directory .env of " << names << " refused names ("
            << std::filesystem::file_size(dir / ".env") / 1024 << " KiB)\n";

  std::vector<double> times;
  for (int round = 0; round < rounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    const auto report = wayfarrow::config::load_configuration(dir, {});
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (report.refused_names.size() != static_cast<std::size_t>(names)) {
      std::cerr << "expected " << names << " refused names, got " << report.refused_names.size() << "\n";
      return 1;
    }
    times.push_back(took.count());
    std::cout << "  read " << round + 1 << ": " << took.count() << " ms\n";
  }
  std::sort(times.begin(), times.end());
  std::cout << "median " << times[times.size() / 2] << " ms, slowest " << times.back() << " ms\n";

  std::error_code error;
  std::filesystem::remove_all(dir, error);
  return 0;
}
