// Entry point: parses the command line and runs the game.
#include <cstdio>
int main() { std::puts("dorvalo"); return 0; }
