// Stands in for the tag generator in the runner's tests. The first argument picks what
// it does; it never reads a file of its own.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "stderr") {
    std::fputs("only on stderr\n", stderr);
  } else if (mode == "big") {
    // Far more than a pipe holds, so the reader must drain it while we write.
    long bytes = argc > 2 ? std::atol(argv[2]) : 0;
    std::string block(65536, '\0');
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>('a' + i % 26);
    for (long written = 0; written < bytes; written += static_cast<long>(block.size())) {
      size_t n = static_cast<size_t>(std::min<long>(bytes - written, static_cast<long>(block.size())));
      std::fwrite(block.data(), 1, n, stdout);
    }
  } else if (mode == "nul") {
    std::fwrite("a\0b\0c", 1, 5, stdout);
  } else if (mode == "fail") {
    std::fputs("partial output", stdout);
    return 3;
  } else if (mode == "args") {
    // Each argument after the mode as its length, a colon and its bytes, so blanks,
    // quotes and line breaks inside one argument can be seen.
    for (int i = 2; i < argc; ++i) std::printf("%zu:%s\n", std::strlen(argv[i]), argv[i]);
  } else if (mode == "stdin") {
    size_t total = 0;
    char buffer[256];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, stdin)) total += n;
    std::printf("stdin bytes: %zu\n", total);
  } else if (mode == "both") {
    std::fputs("out1\n", stdout);
    std::fflush(stdout);
    std::fputs("err1\n", stderr);
    std::fflush(stderr);
    std::fputs("out2\n", stdout);
  } else if (mode == "fds") {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error))
      std::printf("%s\n", entry.path().filename().string().c_str());
  } else {
    std::fprintf(stderr, "test_tool: unknown mode '%s'\n", mode.c_str());
    return 2;
  }
  return 0;
}
