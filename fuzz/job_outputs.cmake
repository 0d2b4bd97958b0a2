anulex_fuzz(job_outputs_fuzz SOURCES job_outputs.cpp LIBS anulex_report anulex_dxf anulex_nc)
