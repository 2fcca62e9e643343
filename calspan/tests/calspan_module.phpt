--TEST--
calSpan: module name, version, functions in order, phpinfo section
--FILE--
<?php
var_dump(extension_loaded('calSpan'), phpversion('calSpan'));
var_dump(get_extension_funcs('calSpan'));
var_dump(calSpan_version(), calSpan_version(1, 2, [3]));
var_dump(ini_get('calspan.use_php_timezone'), ini_get('calspan.utf8_warnings'));
$ext = new ReflectionExtension('calSpan');
$ext->info();
foreach (['calGap_D', 'calGap_M', 'calGap_Y', 'calGap'] as $name) {
    $f = new ReflectionFunction($name);
    echo $name, '(';
    foreach ($f->getParameters() as $p) {
        echo $p->getPosition() ? ', ' : '', $p->getType(), ' $', $p->getName(),
            $p->isDefaultValueAvailable() ? ' = ' . var_export($p->getDefaultValue(), true) : '';
    }
    echo '): ', $f->getReturnType(), "\n";
}
?>
--EXPECT--
bool(true)
string(5) "1.0.0"
array(10) {
  [0]=>
  string(15) "calSpan_version"
  [1]=>
  string(8) "calGap_D"
  [2]=>
  string(8) "calGap_M"
  [3]=>
  string(8) "calGap_Y"
  [4]=>
  string(6) "calGap"
  [5]=>
  string(10) "calService"
  [6]=>
  string(9) "calEaster"
  [7]=>
  string(11) "calHolidays"
  [8]=>
  string(11) "calWorkdays"
  [9]=>
  string(14) "calAddWorkdays"
}
string(5) "1.0.0"
string(5) "1.0.0"
string(1) "0"
string(1) "0"

calSpan

calSpan support => enabled
Version => 1.0.0
calGap => Dates Difference in Days, Months, Years
calGap_D => Show Date Difference in DMY - Days
calGap_M => Show Date Difference in DMY - Months
calGap_Y => Show Date Difference in DMY - Years
calService => Service Time in Years, Months, Days
calEaster => Orthodox Easter Sunday
calHolidays => Official Holidays of Greece
calWorkdays => Working Days between Dates
calAddWorkdays => Date after Working Days

Directive => Local Value => Master Value
calspan.use_php_timezone => Off => Off
calspan.utf8_warnings => Off => Off
calGap_D(int $startDate, int $endDate): int|false
calGap_M(int $startDate, int $endDate): int|false
calGap_Y(int $startDate, int $endDate): int|false
calGap(DateTimeInterface|int $startDate, DateTimeInterface|int $endDate, DateTimeZone|string|null $timezone = NULL): array|false
