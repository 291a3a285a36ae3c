quilvane_add_test_executable(db_tests
    sqlparameters_test.cpp
    parameterblocks_test.cpp
    fieldvalue_test.cpp
    rowbuffer_test.cpp
    databaseerror_test.cpp
    tfibquery_test.cpp
    tfibtransaction_test.cpp
    tfibdatabase_test.cpp
    tfibdataset_test.cpp
)
target_link_libraries(db_tests PRIVATE db)
