{{-- An invoice through the package's directives and Carbon macros, and the plain call no package needs (a line
     ends after a directive with a character: PHP's closing tag takes the newline after it). --}}
Ποσό: @verbaSum($total) / @verbaSum($total, 'genitive', 'lower') / {{ verbaSum($total, letters: 'sentence') }}
Αριθμοί: @verbaNumber(1234, 'neuter', 'genitive', figure: true); @verbaOrdinal(25, 'feminine', 'accusative'); @verbaDecimal('85.40'); @verbaPercent(24, figure: true).
Ημερομηνία: @verbaDate($date); {{ $date->verbaDate('genitive', day: 'digits', year: 'digits') }}; {{ $immutable->verbaDate(weekday: true) }}
Διάρκεια: @verbaDuration($hired->calGap($date)); {{ json_encode($hired->calGap($date->getTimestamp())) }}
Τίτλος: {{ $title }}
