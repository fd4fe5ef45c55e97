// The least C++ program that links ncursesw and prints one line: what
// `bestiary --version` is measured against, a start-up with the terminal
// library and nothing else loaded.
#include <curses.h>

#include <iostream>

int main() { std::cout << curses_version() << '\n'; }
