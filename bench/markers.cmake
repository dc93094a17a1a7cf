# markers benchmarks are listed here
