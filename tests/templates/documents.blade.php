Τιμολόγιο {{ $number }}: σύνολο {{ number_format($total, 2, ',', '.') }} € (@verbaSum($total, letters: 'sentence')).
Στην Αθήνα σήμερα, στις @verbaDate($signed, 'accusative', 'cardinal', figure: true, weekday: true), οι συμβαλλόμενοι συμφώνησαν τα εξής.
Βεβαιώνεται ότι ο/η {{ $employee }} έχει προϋπηρεσία @verbaDuration(calService($periods), 'genitive').
Η προθεσμία των δέκα (10) εργάσιμων ημερών από την επίδοση της {{ $served->verbaDate('genitive', 'digits', 'digits') }} λήγει την @verbaDate(calAddWorkdays($served, 10, [['2026-08-01', '2026-08-31']]), 'accusative', 'digits', 'digits').
