NORTH WING                    
12-22-2026
10:30:00
 5 
 4 
 1 
 1500 
 77.5 
 12.5 
 2 
A
LOAD 1
 1 
 2 
 .5 
B
LOAD 2
 1 
 3 
 2 
