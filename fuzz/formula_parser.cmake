anulex_fuzz(formula_parser_fuzz SOURCES formula_parser.cpp LIBS anulex_grid)
