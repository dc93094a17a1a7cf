# GIF encoder files are listed here
