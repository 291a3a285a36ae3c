# The schema declaration, the creation script built from it, and the creation of a new
# database from the script.
target_sources(db PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/schema.cpp
    ${CMAKE_CURRENT_LIST_DIR}/creationscript.cpp
    ${CMAKE_CURRENT_LIST_DIR}/databasecreator.cpp
)
