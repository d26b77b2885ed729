#!/usr/bin/perl
# Turns the help of one command (nz330-cli COMMAND --help, on stdin) into roff for a
# subsection of a manual page: the usage, the paragraphs filled by man to the reader's
# terminal, each option as a tagged paragraph. Usage: command-help.pl "nz330-cli COMMAND"
use strict;
use warnings;
use utf8;
use open qw(:std :encoding(UTF-8));

my $title = shift // die "usage: $0 TITLE\n";

# Text shown as it is in roff: backslashes and dashes escaped, no line read as a request nor,
# by help2man, as the name of a section ("[--history FILE]").
sub roff {
    my ($text) = @_;
    $text =~ s/\\/\\e/g;
    $text =~ s/-/\\-/g;
    $text =~ s/^([.'\[])/\\&$1/;
    return $text;
}

# A usage line: its bracketed parts ("[--series N]") are not broken across lines.
sub usage {
    my ($text) = @_;
    $text = roff($text);
    $text =~ s{(\[[^\]]*\])}{ (my $part = $1) =~ s/ /\\ /g; $part }ge;
    return $text;
}

my @out = (".SS \"" . roff($title) . "\"");
my $block = '';    # what the last line belonged to: usage, text, option or nothing
for my $line (split /\n/, do { local $/; <STDIN> }) {
    if ($line =~ /^\s*$/) {
        $block = '';
    } elsif ($line =~ /^Usage: (.*)/) {
        push @out, '.PP', 'Usage: ' . usage($1);
        $block = 'usage';
    } elsif ($block eq 'usage' && $line =~ /^\s+(\S.*)/) {
        push @out, usage($1);
    } elsif ($line =~ /^  (-\S.*?)(?:\s{2,}(\S.*))?$/) {
        push @out, '.TP', roff($1);
        push @out, roff($2) if defined $2;
        $block = 'option';
    } elsif ($block eq 'option' && $line =~ /^\s+(\S.*)/) {
        push @out, roff($1);
    } else {
        push @out, '.PP' if $block ne 'text';
        push @out, roff($line);
        $block = 'text';
    }
}
print join("\n", @out), "\n";
