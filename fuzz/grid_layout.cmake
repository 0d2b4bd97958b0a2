anulex_fuzz(grid_layout_fuzz SOURCES grid_layout.cpp LIBS anulex_grid)
