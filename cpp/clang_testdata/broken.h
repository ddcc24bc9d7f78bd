// A header with an error that clang reads around.
#pragma once

struct Before {
  int x;
};

struct Broken {
  int y
};

struct After {
  int z;
};
