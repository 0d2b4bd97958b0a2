anulex_fuzz(units_parse_fuzz SOURCES units_parse.cpp LIBS anulex_units)
