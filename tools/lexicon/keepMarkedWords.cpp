/*
 * Passes on the arguments without the program's name; the answer becomes the exit status.
 */
#include <iostream>

#include "tools/lexicon/LexiconBuilder.h"

int main(int argc, char** argv) { return tools::keepMarkedWords({argv + 1, argv + argc}, std::cerr); }
