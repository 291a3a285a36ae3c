# The positions of an order: their window and the commands of the order editor's tab.
target_sources(orders PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/positionrecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/positioncheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/positioncolumns.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tfpozycje.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tfpozycje_layout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tfpozycje_fields.cpp
    ${CMAKE_CURRENT_LIST_DIR}/positionoperations.cpp
    ${CMAKE_CURRENT_LIST_DIR}/positionoperations_writes.cpp
)
