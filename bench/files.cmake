# files benchmarks are listed here
