anulex_fuzz(report_items_fuzz SOURCES report_items.cpp LIBS anulex_report)
