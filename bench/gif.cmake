# gif benchmarks are listed here
