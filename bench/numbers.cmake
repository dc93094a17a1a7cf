# numbers benchmarks are listed here
