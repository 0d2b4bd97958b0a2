anulex_fuzz(text_routines_fuzz SOURCES text_routines.cpp LIBS anulex_util)
