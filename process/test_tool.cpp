// Stands in for the tag generator in the runner's tests. The first argument picks what
// it does; it never reads a file of its own.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

namespace {

// The mode's own arguments: those after the mode.
struct Arguments {
  int count;
  char** values;

  // The first one as a number of bytes; 0 when there is none.
  long Bytes() const { return count > 0 ? std::atol(values[0]) : 0; }
};

int OnlyStderr(const Arguments&) {
  std::fputs("only on stderr\n", stderr);
  return 0;
}

// Far more than a pipe holds, so the reader must drain it while we write.
int Big(const Arguments& arguments) {
  long bytes = arguments.Bytes();
  std::string block(65536, '\0');
  for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>('a' + i % 26);
  for (long written = 0; written < bytes; written += static_cast<long>(block.size())) {
    size_t n =
        static_cast<size_t>(std::min<long>(bytes - written, static_cast<long>(block.size())));
    std::fwrite(block.data(), 1, n, stdout);
  }
  return 0;
}

int Nul(const Arguments&) {
  std::fwrite("a\0b\0c", 1, 5, stdout);
  return 0;
}

int Fail(const Arguments&) {
  std::fputs("partial output", stdout);
  return 3;
}

// Each argument as its length, a colon and its bytes, so blanks, quotes and line breaks
// inside one argument can be seen.
int Args(const Arguments& arguments) {
  for (int i = 0; i < arguments.count; ++i)
    std::printf("%zu:%s\n", std::strlen(arguments.values[i]), arguments.values[i]);
  return 0;
}

int Stdin(const Arguments&) {
  size_t total = 0;
  char buffer[256];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, stdin)) total += n;
  std::printf("stdin bytes: %zu\n", total);
  return 0;
}

int Both(const Arguments&) {
  std::fputs("out1\n", stdout);
  std::fflush(stdout);
  std::fputs("err1\n", stderr);
  std::fflush(stderr);
  std::fputs("out2\n", stdout);
  return 0;
}

int Fds(const Arguments&) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error))
    std::printf("%s\n", entry.path().filename().string().c_str());
  return 0;
}

// Dies by a signal in the middle of a tag line.
int Abort(const Arguments&) {
  std::fputs("Vec\tshapes.h\t/^class Vec {$/;\"\tkind:class\nx\tshapes.h\t/^  float x", stdout);
  std::fflush(stdout);
  std::abort();
}

// Ends before writing anything, with success.
int Early(const Arguments&) { return 0; }

// Bytes of every value, tag-line pieces among them, from a fixed seed.
int Garbage(const Arguments& arguments) {
  const long bytes = arguments.Bytes();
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
      out += pieces[pick / 4 % std::size(pieces)];
    else
      out.push_back(static_cast<char>(pick & 0xff));
  }
  out.resize(static_cast<size_t>(bytes));
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

// Tag lines in large writes, so that the pipe stays full and the reader is the one that
// sets the pace.
int Endless(const Arguments&) {
  std::string block;
  while (block.size() < 65536) block += "Vec\tshapes.h\t/^class Vec {$/;\"\tkind:class\n";
  for (;;) {
    if (std::fwrite(block.data(), 1, block.size(), stdout) != block.size()) return 1;
  }
}

// Closes both streams, so the reader sees the end, then stays alive far longer than the
// runner waits for it.
int Linger(const Arguments&) {
  std::fputs("Vec\tshapes.h\t/^class Vec {$/;\"\tkind:class\n", stdout);
  std::fclose(stdout);
  std::fclose(stderr);
  std::this_thread::sleep_for(std::chrono::seconds(120));
  return 0;
}

struct Mode {
  const char* name;
  int (*run)(const Arguments& arguments);
};

const Mode kModes[] = {
    {"stderr", OnlyStderr}, {"big", Big},     {"nul", Nul},         {"fail", Fail},
    {"args", Args},         {"stdin", Stdin}, {"both", Both},       {"fds", Fds},
    {"abort", Abort},       {"early", Early}, {"garbage", Garbage}, {"endless", Endless},
    {"linger", Linger},
};

// The mode a header path names: its file name without folder and extension, so that a
// header made for a test ("/tmp/t/endless.h") picks the mode as well as a bare word.
std::string ModeOfHeader(const std::string& path) {
  return std::filesystem::path(path).stem().string();
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  Arguments arguments = {argc > 2 ? argc - 2 : 0, argv + 2};
  // Run as the tag generator, it gets the fixed options first: the header path, its
  // last argument, then names the mode, and the mode gets no arguments.
  if (mode.compare(0, 2, "--") == 0) {
    mode = ModeOfHeader(argv[argc - 1]);
    arguments = {0, argv + argc};
  }
  for (const Mode& known : kModes) {
    if (mode == known.name) return known.run(arguments);
  }
  std::fprintf(stderr, "test_tool: unknown mode '%s'\n", mode.c_str());
  return 2;
}
