// A header without include guards: read twice, it would define its class twice.
struct Once {
  int value;
};
