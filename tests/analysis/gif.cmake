# GIF encoder tests are listed here
