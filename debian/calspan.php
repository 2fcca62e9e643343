mod calspan/calspan.ini
