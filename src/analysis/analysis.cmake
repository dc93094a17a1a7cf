# analysis files are listed here
