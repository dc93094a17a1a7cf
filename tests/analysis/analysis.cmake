# analysis tests are listed here
