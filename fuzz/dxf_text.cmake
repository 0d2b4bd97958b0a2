anulex_fuzz(dxf_text_fuzz SOURCES dxf_text.cpp LIBS anulex_dxf)
