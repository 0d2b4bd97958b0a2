anulex_fuzz(job_file_fuzz SOURCES job_file.cpp LIBS anulex_model)
