# files benchmarks; the process pair runs vexto-cli itself.
target_sources(vexto_bench PRIVATE bench_files.cpp)
target_compile_definitions(vexto_bench PRIVATE VEXTO_CLI="$<TARGET_FILE:vexto-cli>")
add_dependencies(vexto_bench vexto-cli)
