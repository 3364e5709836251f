# The send box's text conversion and frame building, on arbitrary text.
zan_add_fuzz(sendbox_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/sendbox_fuzz.cpp LIBS zan_link)
