anulex_fuzz(csv_import_fuzz SOURCES csv_import.cpp LIBS anulex_inventory)
