target_sources(app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/tflogin.cpp)
