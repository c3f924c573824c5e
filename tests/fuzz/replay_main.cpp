// Runs a fuzz target without libFuzzer: every file of the corpus folder given on the command
// line, then a fixed series of random inputs and of corpus files with random bytes changed.
// A crash or a sanitizer report fails the test; the series is the same on every run.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::vector<std::uint8_t>> ReadCorpus(const std::filesystem::path& folder) {
    std::vector<std::vector<std::uint8_t>> corpus;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        std::ifstream in(file.path(), std::ios::binary);
        corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return corpus;
}

void Run(const std::vector<std::uint8_t>& input) {
    LLVMFuzzerTestOneInput(input.data(), input.size());
}

}  // namespace

// replay CORPUS-FOLDER [ROUNDS]
int main(int argc, char** argv) {
    const auto corpus = argc > 1 ? ReadCorpus(argv[1]) : decltype(ReadCorpus("")){};
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 2000;
    for (const auto& input : corpus)
        Run(input);

    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::uint8_t> input;
        if (!corpus.empty() && round % 2 == 0) {
            input = corpus[round / 2 % corpus.size()];
            const int changes = 1 + round % 8;
            for (int c = 0; c < changes && !input.empty(); ++c) {
                input[random() % input.size()] = static_cast<std::uint8_t>(byte(random));
            }
            if (round % 10 == 0 && !input.empty())
                input.resize(random() % input.size());
        } else {
            input.resize(random() % 4096);
            for (auto& b : input)
                b = static_cast<std::uint8_t>(byte(random));
        }
        Run(input);
    }
    std::cout << "replayed " << corpus.size() << " corpus files and " << rounds
              << " generated inputs\n";
    return 0;
}
