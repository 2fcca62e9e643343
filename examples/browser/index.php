<?php
// A few amounts in words, served in either encoding: ?encoding=utf-8 gives the
// text of verbaSum_UTF8_el as UTF-8, ?encoding=windows-1253 the bytes of
// verbaSum_ANSI_el as Windows-1253. A browser shows the same Greek for both.
// htmlspecialchars() knows no Windows-1253, but any single-byte code page that
// keeps ASCII in place (cp1252 here) escapes its bytes the same way.
$amounts = [1000, 1000.50, 21000, 1234567.89, -5.25, 0.01];
$ansi = ($_GET['encoding'] ?? 'utf-8') === 'windows-1253';
header('Content-Type: text/html; charset=' . ($ansi ? 'windows-1253' : 'utf-8'));
?>
<!DOCTYPE html>
<html lang="el">
<head><title>verbaSum</title></head>
<body>
<ul id="words">
<?php foreach ($amounts as $amount): ?>
<li><?= htmlspecialchars($ansi ? verbaSum_ANSI_el($amount) : verbaSum_UTF8_el($amount), ENT_QUOTES, $ansi ? 'cp1252' : 'UTF-8') ?></li>
<?php endforeach; ?>
</ul>
</body>
</html>
