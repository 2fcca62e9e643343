mod date_difference/calspan.ini
