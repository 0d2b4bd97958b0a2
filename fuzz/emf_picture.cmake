anulex_fuzz(emf_picture_fuzz SOURCES emf_picture.cpp LIBS anulex_report)
