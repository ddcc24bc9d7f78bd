// Stands in for the tag generator in the runner's tests. The first argument picks what
// it does; it never reads a file of its own.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

// The mode a header path names: its file name without folder and extension, so that a
// header made for a test ("/tmp/t/endless.h") picks the mode as well as a bare word.
std::string ModeOfHeader(const std::string& path) {
  return std::filesystem::path(path).stem().string();
}

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  // Run as the tag generator, it gets the fixed options first: the header path, its
  // last argument, then names the mode.
  if (mode.compare(0, 2, "--") == 0) mode = ModeOfHeader(argv[argc - 1]);
  if (mode == "stderr") {
    std::fputs("only on stderr\n", stderr);
  } else if (mode == "big") {
    // Far more than a pipe holds, so the reader must drain it while we write.
    long bytes = argc > 2 ? std::atol(argv[2]) : 0;
    std::string block(65536, '\0');
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>('a' + i % 26);
    for (long written = 0; written < bytes; written += static_cast<long>(block.size())) {
      size_t n =
          static_cast<size_t>(std::min<long>(bytes - written, static_cast<long>(block.size())));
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
  } else if (mode == "abort") {
    // Dies by a signal in the middle of a tag line.
    std::fputs("Vec\tshapes.h\t/^class Vec {$/;\"\tkind:class\nx\tshapes.h\t/^  float x", stdout);
    std::fflush(stdout);
    std::abort();
  } else if (mode == "early") {
    // Ends before writing anything, with success.
    return 0;
  } else if (mode == "garbage") {
    // Bytes of every value, tag-line pieces among them, from a fixed seed.
    long bytes = argc > 2 ? std::atol(argv[2]) : 0;
    const char* pieces[] = {"\t",
                            "\n",
                            "\r\n",
                            "/^",
                            "$/;\"",
                            "\tkind:class",
                            "\tkind:member",
                            "\tkind:function",
                            "\tclass:",
                            "\taccess:public",
                            "\tsignature:("};
    unsigned state = 12345;
    std::string out;
    while (static_cast<long>(out.size()) < bytes) {
      state = state * 1103515245u + 12345u;
      unsigned pick = state >> 16;
      if (pick % 4 == 0)
        out += pieces[pick / 4 % (sizeof pieces / sizeof *pieces)];
      else
        out.push_back(static_cast<char>(pick & 0xff));
    }
    out.resize(static_cast<size_t>(bytes));
    std::fwrite(out.data(), 1, out.size(), stdout);
  } else if (mode == "endless") {
    // Tag lines in large writes, so that the pipe stays full and the reader is the one
    // that sets the pace.
    std::string block;
    while (block.size() < 65536) block += "Vec\tshapes.h\t/^class Vec {$/;\"\tkind:class\n";
    for (;;) {
      if (std::fwrite(block.data(), 1, block.size(), stdout) != block.size()) return 1;
    }
  } else if (mode == "linger") {
    // Closes both streams, so the reader sees the end, then stays alive far longer
    // than the runner waits for it.
    std::fputs("Vec\tshapes.h\t/^class Vec {$/;\"\tkind:class\n", stdout);
    std::fclose(stdout);
    std::fclose(stderr);
    std::this_thread::sleep_for(std::chrono::seconds(120));
  } else {
    std::fprintf(stderr, "test_tool: unknown mode '%s'\n", mode.c_str());
    return 2;
  }
  return 0;
}
