/*
 * Runs buildLexicon on the arguments after the program's name, reporting to standard error.
 */
#include <iostream>

#include "tools/lexicon/LexiconBuilder.h"

int main(int argc, char** argv) { return tools::buildLexicon({argv + 1, argv + argc}, std::cerr); }
